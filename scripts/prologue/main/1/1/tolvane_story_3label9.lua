local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('前に特集で取り上げることになって、調べた\nんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どんなお話なんですか？');","KWA();","NAM('榊');","MES('ある嵐の夜にね、お城を守っていた四人の家\n臣が消えたんだって。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
