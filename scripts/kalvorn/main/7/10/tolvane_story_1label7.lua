local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s012_t5.jpg","chara/qk_05ea_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('見てごらん。嵐が抜けていく。');","KWA();","NAM('榊');","MES('もうすぐ、夜が明けるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……本当だ。空が、白んできてる。');","KWA();","EEN('label8');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
