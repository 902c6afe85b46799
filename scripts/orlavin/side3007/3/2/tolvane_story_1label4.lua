local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('横顔が、いつもより遠く見えた。');","KWA();","NAM('$OWNER');","NAR('城にいた頃の春を、思い出しているのかもし\nれない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(四百年前の桜も、こんなふうに散っていた\nのかな)');","KWA();","NAM('$OWNER');","NAR('声をかけようか迷っていると、オルラヴィン\nさんがふとこちらを向いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの……。');","KWA();","EEN('label5');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
