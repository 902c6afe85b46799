local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_d_pardrigo_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('パルドリゴ');","MES('安心したまえ。大事な逸材だ、丁重にお預か\nりするよ。');","KWA();","NAM('パルドリゴ');","MES('君も気が向いたら訪ねてきたまえ。その名刺\nがあれば通れる。');","KWA();","EEN('label5');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
