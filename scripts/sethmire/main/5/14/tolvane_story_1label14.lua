local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f8_lg_l.png","chara/qk_05ea_lg_r.png","chara/qk_05_f4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('蓮司、客を外へ出せ。あいつは俺が止める。');","KWA();","NAM('榊');","MES('セスマイア、待て……！');","KWA();","EEN('label15');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
