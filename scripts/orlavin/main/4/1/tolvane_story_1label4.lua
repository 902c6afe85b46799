local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('ほら、ここに座って。膝の手当てをしよう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これくらい、自分でできますよ。');","KWA();","NAM('オルラヴィン');","MES('だめだよ。君は今夜、もう十分に頑張ったん\nだから。');","KWA();","EEN('label5');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
