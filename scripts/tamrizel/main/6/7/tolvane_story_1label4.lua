local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('あやつがあそこまで思い詰めるには、訳があ\nろう。');","KWA();","NAM('カルヴォルン');","MES('お前とあやつの間に、何があった。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの鋭い目が、まっすぐに私\nを射抜く。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(兆しのことは、言えない。言ったら、皆さ\nんが……)');","KWA();","EEN('label5');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()
