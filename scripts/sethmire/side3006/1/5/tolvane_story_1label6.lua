local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02c_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('同じだって。首を守るのは大事なんだぜ、\n$FIRSTNAMEちゃん。');","KWA();","NAM('$OWNER');","NAR('くるり、くるりと、首にマフラーが巻かれて\nいく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('苦しくないように、お願いします。');","KWA();","EEN('label7');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
