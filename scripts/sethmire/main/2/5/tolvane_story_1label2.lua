local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、あの「でんしれんじ」って\nすごいな。火も使わずに温まるのか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('動いているあいだは、扉を開けないでくださ\nいね。');","KWA();","EEN('label3');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
