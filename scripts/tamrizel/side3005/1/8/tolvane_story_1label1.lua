local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('よし、今日こそ成功させるぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(土曜日だから、時間はたっぷりある)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(甘さ控えめのビターチョコ。丸めて、ココ\nアをまぶして……)');","KWA();","NAM('$OWNER');","NAR('冷やしたチョコを丸めていくけれど、手の熱\nですぐに柔らかくなってしまう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれ、うまく丸まらない……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('うう、手がチョコだらけ……。');","KWA();","EEN('label2');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
