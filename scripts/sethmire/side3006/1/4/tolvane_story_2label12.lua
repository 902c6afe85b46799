local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ほら、行くぞ、$FIRSTNAMEちゃん！\u3000こいつに\n付き合ってたら、日が暮れちまう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい！');","KWA();","EEN('label13');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
