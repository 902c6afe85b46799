local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('心配は無用です。この二人は、私が見張って\nおきます。');","KWA();","NAM('タムリゼル');","MES('この世の様子も知らぬまま出歩けば、騒ぎに\nなるのは目に見えていますから。');","KWA();","NAM('タムリゼル');","MES('何より、カルヴォルンからも固く言いつけら\nれています。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('助かります。タムリゼルさんがいてくれるな\nら、安心です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、でも、タムリゼルさんも出かけちゃだめ\nですよ？');","KWA();","EEN('label9');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
