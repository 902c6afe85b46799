local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('飯も、今朝は一段とうまく炊けました。');","KWA();","NAM('$OWNER');","NAR('炊きたてのごはんは、つやつや光っていた。');","KWA();","NAM('タムリゼル');","MES('四百年越しに磨いた腕にございます。');","KWA();","EEN('label12');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
