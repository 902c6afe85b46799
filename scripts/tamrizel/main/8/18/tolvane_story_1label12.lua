local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_01ad_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('はい。お任せください。');","KWA();","NAM('カルヴォルン');","MES('世話になったな、家主。お前の家は、我らの\n城であった。');","KWA();","NAM('カルヴォルン');","MES('……さらばだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……皆さん、お元気で！');","KWA();","EEN('label13');"] ]]
function story_1100080018()
	setupResource(a)
	startScript(b)
end
story_1100080018()
