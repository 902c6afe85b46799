local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('詫びるな。俺は、見ておったのだぞ。');","KWA();","NAM('$OWNER');","NAR('最後のひとつを食べ終えると、カルヴォルン\nさんは空になった箱を丁寧に閉じた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ずっと、見ていてくれたんだ)');","KWA();","EEN('label9');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
