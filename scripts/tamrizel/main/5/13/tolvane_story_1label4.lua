local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_04bc_lg_m.png","chara/qk_04_f4c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('お勤め、ご苦労さまでした。参りましょう、\n$LASTNAME殿。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。……お待たせしました。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
