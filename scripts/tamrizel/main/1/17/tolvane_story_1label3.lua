local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('嵐の夜に現れた、遠い時代の四人の男たち。');","KWA();","NAM('$OWNER');","NAR('一つ屋根の下での暮らしは、まだ始まったば\nかりだ。');","KWA();","NAM('$OWNER');","NAR('疑り深くて、厳しくて、けれど誰よりもまっ\nすぐな人。');","KWA();","NAM('$OWNER');","NAR('本が崩れたあの時の、あの人の腕の温もりを\n思い出しながら、私は眠りに落ちていった。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100010017()
	setupResource(a)
	startScript(b)
end
story_1100010017()
