local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('先頭に立つカルヴォルンさんは、腕を組んで\n私を見下ろしている。');","KWA();","NAM('カルヴォルン');","MES('側仕えを送り出すのも、主の務めだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきまでついてくるって言ってた人とは\n思えない……)');","KWA();","EEN('label3');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
