local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(渡せた。ちゃんと、伝えられた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人が、笑ってくれている)');","KWA();","NAM('オルラヴィン');","MES('昨夜の薔薇も、君を密かに想う誰かから、っ\nて言ったよね。');","KWA();","EEN('label9');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
