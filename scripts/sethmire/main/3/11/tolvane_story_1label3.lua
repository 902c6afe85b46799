local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そんなに目を丸くしないで。親切な人だった\nよ。ずっと僕の顔を眺めていたけど。');","KWA();","NAM('オルラヴィン');","MES('「その顔、その立ち姿」って、何度も呟いて\nいたな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(知らない人の車に乗ったの！？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この時代の常識、あとで教えなきゃ……)');","KWA();","EEN('label4');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
