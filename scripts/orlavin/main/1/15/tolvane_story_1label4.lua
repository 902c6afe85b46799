local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('温める？\u3000冷たい箱で、わざわざ冷やしてお\nいたのに？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('凍らせておくと、長持ちするんです。食べる\n前に、電子レンジで温めるんですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そのまま食べたら、お腹を壊しちゃいます。');","KWA();","EEN('label5');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
