local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('戦場で幾度も聞いた、あの声だった。');","KWA();","NAM('$OWNER');","NAR('……ふん。そう言われては、拗ねてなどおれ\nぬ。');","KWA();","NAM('$OWNER');","NAR('わしはもう一度だけ鼻を鳴らし、台所へ向か\nう二人の背を見送ってやった。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300300010001()
	setupResource(a)
	startScript(b)
end
story_3300300010001()
