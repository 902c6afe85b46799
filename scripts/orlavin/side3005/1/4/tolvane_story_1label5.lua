local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('お湯を張った器に、刻んだチョコのボウルを\n重ねるんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('直接、火にかけちゃだめなんですね。');","KWA();","NAM('オルラヴィン');","MES('うん。焦がしてしまうからね。僕も、教わっ\nたばかりなんだけど。');","KWA();","EEN('label6');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
