local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('ばしゃん！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ……！');","KWA();","NAM('$OWNER');","NAR('傾いたボウルから、刻んだチョコが丸ごとお\n湯の中へ滑り落ちた。');","KWA();","EEN('label6');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
