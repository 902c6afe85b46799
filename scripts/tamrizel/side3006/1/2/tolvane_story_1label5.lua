local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('和紙を糸で綴じた小さな冊子で、表紙にはき\nれいな筆の字でそう書かれている。');","KWA();","NAM('$OWNER');","NAR('顔を上げると、タムリゼルさんはもう背を向\nけていた。その耳が赤い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、これって――');","KWA();","NAM('$OWNER');","NAR('私が言い終わる前に、書斎の扉は静かに閉め\nられてしまった。');","KWA();","EEN('NULL');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
