local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('負けてなどおらぬ、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも……。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、ガラスの向こうの街を\n見下ろしたまま、言い直そうともしない。');","KWA();","NAM('$OWNER');","NAR('迷いのない、きっぱりとした口調だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……どういう、意味ですか？');","KWA();","EEN('label8');"] ]]
function story_1100040028()
	setupResource(a)
	startScript(b)
end
story_1100040028()
