local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('最後の封筒を手に、私は窓辺へ移った。');","KWA();","NAM('$OWNER');","NAR('表には、少し右に傾いた字で『家主さんへ』\nと書かれている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんの字だ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(開けたら、本当にお別れになってしまう気\nがする)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、読まなきゃ。あの人が、最後に何を\n残してくれたのか)');","KWA();","NAM('$OWNER');","NAR('震える指で封を切ると、中から便箋が一枚、\nすべり出てきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……一枚だけ？)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
