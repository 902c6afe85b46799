local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よかった……。');","KWA();","NAM('セスマイア');","MES('なんか、戦に勝ったときより、胸がいっぱい\nだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、セスマイアさん。ひとつだけ、お願い\nがあるんです。');","KWA();","EEN('label8');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
