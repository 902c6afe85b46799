local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(このままだと、お説教が始まっちゃう。何\nとか話を変えなきゃ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そういえば、編集長はどうしてこちらに\nいらしたんですか？');","KWA();","EEN('label2');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
