local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s073_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(駅までの道でも、頭の中はゆうべのことば\nかり)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(昔の時代から来た四人の武将、か。榊さん\nに話したら、何て言うだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……って、こんな話、信じてもらえるわけ\nないよね)');","KWA();","NAM('$OWNER');","NAR('駅へ続く道は、いつもどおりの朝の人波でに\nぎわっている。');","KWA();","NAM('$OWNER');","NAR('信号を渡りながら、私はようやく日常に戻っ\nてきたような気がしていた。');","KWA();","EEN('label12');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
