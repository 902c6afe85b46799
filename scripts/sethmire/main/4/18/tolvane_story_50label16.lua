local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e2_3.jpg"],"sounds":["sound/qk_02_04_13.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('好きになって、くれるか？');","KWA();","NAM('$OWNER');","NAR('耳元で、かすれた声がささやいた。');","KWA();","NAM('$OWNER');","NAR('夕焼けの光の中で、私は――');","KWA();","IFA('1','1','1');","IFN('はい','もう、とっくに','……ずるいです');","IFT('label17','label18','label19');","IFS();","STO('0');","EEN('NULL');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
