local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('床には米粒と割れたお皿が散らばり、流しに\nは焦げついた鍋が積み上がっている。');","KWA();","NAM('$OWNER');","NAR('コンロの周りは、吹きこぼれた何かで真っ白\nだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いったい、何をどうしたらこうなるの……)');","KWA();","EEN('label4');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
