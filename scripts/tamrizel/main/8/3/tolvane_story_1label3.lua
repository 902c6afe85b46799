local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人は、やっと自分の居場所を取り戻し\nたんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんの隣に、胸を張って帰れ\nる場所を)');","KWA();","NAM('$OWNER');","NAR('喉元にまた込み上げた言葉を、私はもう一度\n飲み込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それを止める資格なんて、私にはない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だから、笑って送り出さなきゃ)');","KWA();","EEN('label4');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
