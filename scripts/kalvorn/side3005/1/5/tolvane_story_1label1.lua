local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('湯せんにかけたチョコレートが、ボウルの中\nでとろりと溶けていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(温度は、たしか五十度くらい……だったよ\nね)');","KWA();","NAM('$OWNER');","NAR('その時、台所の入り口から、ひょいと誰かが\n顔をのぞかせた。');","KWA();","EEN('label2');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()
