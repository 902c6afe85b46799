local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct26.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('それ、私が毎月買っているファッション雑誌\nです。');","KWA();","NAM('$OWNER');","NAR('表紙では、短いスカートをはいたモデルが、\nにっこりと笑っている。');","KWA();","NAM('$OWNER');","NAR('中をめくれば、流行りの服やお化粧、恋の特\n集がずらりと並んでいるはずだ。');","KWA();","NAM('タムリゼル');","MES('女人が脚をあらわにして、こうも笑っている\nとは。');","KWA();","NAM('タムリゼル');","MES('しかも『恋を叶える十の秘訣』などと。いか\nなる書物なのです、これは。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ど、どうしよう。まさか、そこを突っ込ま\nれるなんて)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
