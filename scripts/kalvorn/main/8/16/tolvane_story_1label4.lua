local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――冷たい雨が、頬を打っていた。');","KWA();","NAM('$OWNER');","NAR('目を開けると、私はぬかるんだ土の上に倒れ\nていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ここ、は……。');","KWA();","NAM('$OWNER');","NAR('焦げた匂いと、遠くから響いてくる鬨の声。');","KWA();","NAM('$OWNER');","NAR('折れた旗が、雨の中に何本も斜めに突き立っ\nている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(戦場……？\u3000本当に、四百年前に来ちゃっ\nたんだ)');","KWA();","NAM('$OWNER');","NAR('起き上がろうとした時、泥を踏む足音が近づ\nいてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('誰か……いるんですか？');","KWA();","EEN('label5');"] ]]
function story_1100080016()
	setupResource(a)
	startScript(b)
end
story_1100080016()
