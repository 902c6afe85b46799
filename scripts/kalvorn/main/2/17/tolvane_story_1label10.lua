local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('客か。この刻限に訪ねてくる者など、ろくな\n者ではあるまい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('近所の人かもしれませんし、私が出ますね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もしかして、またコルダヴィルさん……？)');","KWA();","EEN('label11');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
