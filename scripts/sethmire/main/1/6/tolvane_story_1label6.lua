local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('買い物袋を提げて歩いてくるのは、お隣に住\nむコルダヴィルさんだった。');","KWA();","NAM('$OWNER');","NAR('悪い人ではないけれど、噂話が大好きで、町\n内のことなら何でも知っている。');","KWA();","NAM('$OWNER');","NAR('私はとっさにセスマイアさんの腕を引いて、\nブロック塀の陰に飛び込んだ。');","KWA();","EEN('label7');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
