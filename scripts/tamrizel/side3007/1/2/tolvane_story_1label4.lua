local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主、ご無事ですか。');","KWA();","NAM('$OWNER');","NAR('バタンと開いた扉の向こうに、タムリゼルさ\nんが立っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タ、タムリゼルさん！？\u3000どうして私の部屋\nに……。');","KWA();","NAM('タムリゼル');","MES('先ほどから、妙な音がずっと鳴り響いており\nます。何事かと思い……。');","KWA();","NAM('$OWNER');","NAR('その視線が、枕元でまだ鳴っている目覚まし\n時計に落ちる。');","KWA();","EEN('label5');"] ]]
function story_3300700010002()
	setupResource(a)
	startScript(b)
end
story_3300700010002()
