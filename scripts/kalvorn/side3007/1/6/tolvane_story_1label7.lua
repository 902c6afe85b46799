local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s015_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('お前の望みくらい、顔を見ればわかる。');","KWA();","NAM('$OWNER');","NAR('桜色の瓶が、かごの一番上にそっと載せられ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなふうに言われたら、もう何も隠せな\nい)');","KWA();","EEN('label8');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
