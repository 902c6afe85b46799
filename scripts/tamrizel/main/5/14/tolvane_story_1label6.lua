local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct113.jpg","chara/qk_04bc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('普通のこと、ですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、普通です。');","KWA();","NAM('タムリゼル');","MES('……では、傘は私が持ちましょう。背の高い\n者が持つほうが、よいでしょうから。');","KWA();","EEN('label7');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
