local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_d_guard_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('警察官');","MES('とにかく、念のためにお名前とご住所を伺え\nますか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう……。家まで来られたら、皆さ\nんのことが知られちゃう)');","KWA();","EEN('label2');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
