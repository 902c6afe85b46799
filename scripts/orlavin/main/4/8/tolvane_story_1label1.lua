local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s084_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('わあ……。');","KWA();","NAM('$OWNER');","NAR('卵焼きに、俵形のおにぎり。彩りよく詰めら\nれたおかずが並んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日もすごい。お店で買うお弁当みたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……あれ、蓋の裏に何か挟まってる)');","KWA();","NAM('$OWNER');","NAR('丁寧に折りたたまれた、小さな紙だった。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
