local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('そんな。私は、カルヴォルンさんに喜んでも\nらえたら、それで……。');","KWA();","NAM('カルヴォルン');","MES('欲のない奴だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当は、欲張りなんだけどな)');","KWA();","EEN('label10');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
