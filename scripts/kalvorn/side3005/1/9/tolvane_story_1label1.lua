local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……。こんな時間に、どう\nしたんですか？');","KWA();","NAM('$OWNER');","NAR('そう口にしてから時計を見ると、もう日付が\n変わろうとしていた。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは答えずに台所へ入ってく\nると、調理台の上をのぞき込んだ。');","KWA();","EEN('label2');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
