local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_sup.png","chara/qk_01_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('私はまだ、認めたわけじゃありませんから。');","KWA();","NAM('カルヴォルン');","MES('ならば、認めさせるまでだ。');","KWA();","NAM('カルヴォルン');","MES('覚悟しておけ、$FIRSTNAME。何が起ころうと、\n俺はお前を手放さぬ。');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
