local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('見せれば、お前は泣く。');","KWA();","NAM('カルヴォルン');","MES('泣くお前を置いて行けるほど、俺は強うはな\nいのだ、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……じゃあ、教えてください。私のことは、\nどう思っていたんですか。');","KWA();","EEN('label3');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
