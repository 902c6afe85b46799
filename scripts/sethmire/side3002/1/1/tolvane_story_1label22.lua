local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f8_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('すみません、すぐ支度します！\u3000あの、出て\nいってもらえますか！');","KWA();","NAM('セスマイア');","MES('はいはい。朝飯は、握り飯でよけりゃ作っと\nくぜ。');","KWA();","NAM('セスマイア');","MES('(具は、台所にあるもんで適当にな)');","KWA();","EEN('label23');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
