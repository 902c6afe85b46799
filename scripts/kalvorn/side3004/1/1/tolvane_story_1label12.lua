local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s150_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('そして今、カルヴォルンさんは食器の棚の前\nで、真剣な顔で腕を組んでいる。');","KWA();","NAM('カルヴォルン');","MES('これにする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('マグカップですか？\u3000あ、色違いの二つ組な\nんですね。');","KWA();","EEN('label13');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
