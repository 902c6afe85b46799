local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e2_4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('タムリゼル');","MES('……お怪我は、ございませんか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。タムリゼルさんこそ、大丈夫です\nか？');","KWA();","NAM('$OWNER');","NAR('芝の上に座り込んだまま、私たちはぎこちな\nく互いを見た。');","KWA();","EEN('label2');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
