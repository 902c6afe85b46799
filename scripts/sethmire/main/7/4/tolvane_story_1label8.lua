local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('居間の窓から、朝の光が差し込んでいた。');","KWA();","NAM('$OWNER');","NAR('私は兜を膝に抱えたまま、食卓の椅子に座り\n込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(封筒、ゆうべのままだ……)');","KWA();","EEN('NULL');"] ]]
function story_1100070004()
	setupResource(a)
	startScript(b)
end
story_1100070004()
