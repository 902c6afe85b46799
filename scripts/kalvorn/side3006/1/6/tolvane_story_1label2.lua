local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('すれ違う女の人たちが、ちらちらとカルヴォ\nルンさんを振り返っていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱり、目立つよね……)');","KWA();","NAM('カルヴォルン');","MES('何だ。俺の顔に何かついておるか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、いえ！');","KWA();","EEN('label3');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
