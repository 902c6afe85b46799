local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……悔しい)');","KWA();","NAM('$OWNER');","NAR('私は箸を置いて、まっすぐにカルヴォルンさ\nんを見た。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見ていてください。バレンタインまでに、絶\n対においしいって言わせてみせますから！');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは何も言わず、ただ口の端\nをわずかに持ち上げた。');","KWA();","EEN('NULL');"] ]]
function story_3300500010007()
	setupResource(a)
	startScript(b)
end
story_3300500010007()
