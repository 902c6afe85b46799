local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('それからの数日。昼は編集部を走り回って、\n夜は台所でチョコレートと向き合った。');","KWA();","NAM('$OWNER');","NAR('夕ごはんを済ませたら、エプロンを締めて湯\nせんの支度。それが毎晩の日課になった。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
