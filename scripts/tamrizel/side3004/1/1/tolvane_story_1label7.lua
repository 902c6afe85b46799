local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_04ca_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('家主殿。この家の書は、あらかた読み終えて\nしまいました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、あの書斎の本を、ほとんど全部ですか？');","KWA();","NAM('タムリゼル');","MES('はい。次に読むものがなく、いささか手持ち\n無沙汰で。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、午後から一緒に本屋さんへ行きませ\nんか？');","KWA();","EEN('label8');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
