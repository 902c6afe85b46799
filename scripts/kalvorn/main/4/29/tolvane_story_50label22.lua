local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e2_3.jpg"],"sounds":["sound/qk_01_04_15.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('否とは言わせぬ。……いや、お前の口から答\nえを聞かせよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私の、答え……)');","KWA();","IFA('1','1','1');","IFN('ずるい','もう一度','はい');","IFT('label23','label24','label25');","IFS();","STO('0');","EEN('NULL');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
